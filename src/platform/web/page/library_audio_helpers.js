// SDL's audio (built from source, not emscripten's port) calls two runtime helpers from its
// inline JavaScript: autoResumeAudioContext and dynCall. Naming them as dependencies of a
// function the program calls keeps them in the output.
mergeInto(LibraryManager.library, {
  lumora_keep_audio_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  lumora_keep_audio_helpers: function () {},
});
