/*
 * Answers each tap query straight from the scene loader's running load.
 */
#include "frontend/FadeTapGuard.h"

#include "frontend/LoadSceneFading.h"

namespace lumora {

bool FadeTapGuard::BlocksRaycasts() const { return LoadSceneFading::Pending(); }

}  // namespace lumora
