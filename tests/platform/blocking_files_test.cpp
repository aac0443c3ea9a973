// Every file the game opens is one that cannot hold it: a FIFO (or a device) in the place of
// the usage log, a sound or a record is turned away at once, and nothing is read from or
// written into it. The FIFOs are held open by the test, so code that did open them would be
// seen doing so instead of hanging the run.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/io/FileAppend.h"
#include "platform/io/Resources.h"
#include "platform/services/Analytics.h"
#include "support/HeldFifo.h"
#include "support/TempDir.h"

namespace lumora {
namespace {

using test::HeldFifo;
using test::TempDir;

TEST(BlockingFilesTest, AUsageLogThatIsAFifoIsRefusedOnceAndGetsNoLine) {
    TempDir dir;
    HeldFifo fifo(dir.File("events.jsonl"));
    ASSERT_TRUE(fifo.ok());
    LogCapture log;
    LocalAnalytics analytics(dir.File("events.jsonl"), nullptr);
    analytics.CustomEvent("Level 1 Started");
    analytics.CustomEvent("Level 1 Won");
    EXPECT_EQ(fifo.Drain(), "");
    int lines = 0;
    for (const auto& l : log.Lines()) lines += l.find("not a regular file") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(analytics.events().size(), 2u);  // the run's own list goes on

    // A regular file takes the lines, one per event.
    LocalAnalytics kept(dir.File("kept.jsonl"), nullptr);
    kept.CustomEvent("A");
    kept.CustomEvent("B");
    std::ifstream in(dir.File("kept.jsonl"));
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_NE(first.find("\"A\""), std::string::npos);
    EXPECT_NE(second.find("\"B\""), std::string::npos);
}

TEST(BlockingFilesTest, AppendingToAnythingButARegularFileFailsSayingWhy) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(AppendToRegularFile(dir.path(), "x", &error));  // a folder
    EXPECT_NE(error.find("Is a directory"), std::string::npos) << error;
    EXPECT_FALSE(AppendToRegularFile("/dev/full", "x", &error));  // a device: refused before the write
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_FALSE(AppendToRegularFile(dir.File("no/such/folder"), "x", &error));
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
    // A FIFO with no reader: opening it to write would wait for one; refused at once instead.
    const std::string lone = dir.File("lone");
    ASSERT_EQ(::mkfifo(lone.c_str(), 0600), 0);
    EXPECT_FALSE(AppendToRegularFile(lone, "x", &error));
}

TEST(BlockingFilesTest, SoundsAndRecordsThatAreFifosGiveNothingAndAreNotRead) {
    TempDir dir;
    HeldFifo sound(dir.File("Beep.wav"), std::string(4096, 'x'));
    HeldFifo record(dir.File("Record.json"), std::string(4096, 'x'));
    ASSERT_TRUE(sound.ok());
    ASSERT_TRUE(record.ok());
    Resources res(dir.path(), /*decodeAudio=*/true);
    EXPECT_EQ(res.LoadClip("Beep"), nullptr);
    EXPECT_FALSE(res.LoadJson("Record"));
    EXPECT_FALSE(res.LoadSheet("Record"));
    EXPECT_EQ(sound.Drain().size(), 4096u);
    EXPECT_EQ(record.Drain().size(), 4096u);
}

}  // namespace
}  // namespace lumora
