// SDL's audio, built from its own sources rather than Emscripten's port, calls these runtime
// functions from its inline scripts; this entry, kept in every build, keeps them.
mergeInto(LibraryManager.library, {
  solitaire_sdl_audio__deps: ["$autoResumeAudioContext", "$dynCall"],
  solitaire_sdl_audio: function () {},
});
