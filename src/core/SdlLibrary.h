#pragma once
// SDL2's audio and libmpg123, loaded when the sound first needs them rather than by the program
// loader. With what they pull in (some fifty libraries, all bound at load) they would cost the start
// of every run before the first window; loaded here, on the thread that opens the audio device,
// they cost it nothing. SDL's own mixer library is not used: for the game's few MP3 effects on four
// channels it brought a dozen more libraries (MIDI, tracker, Opus and Vorbis decoders) and their
// set-up, which was most of the sound's start-up.

#include <QString>
#include <SDL.h>
#include <mpg123.h>

namespace ton::sdl {

struct Bibliothek
{
    decltype(&::SDL_SetHint) SetHint;
    decltype(&::SDL_AudioInit) AudioInit;
    decltype(&::SDL_AudioQuit) AudioQuit;
    decltype(&::SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&::SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&::SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&::SDL_LockAudioDevice) LockAudioDevice;
    decltype(&::SDL_UnlockAudioDevice) UnlockAudioDevice;
    decltype(&::SDL_MixAudioFormat) MixAudioFormat;
    decltype(&::SDL_RWFromConstMem) RWFromConstMem;
    decltype(&::SDL_LoadWAV_RW) LoadWAV_RW;
    decltype(&::SDL_FreeWAV) FreeWAV;
    decltype(&::SDL_NewAudioStream) NewAudioStream;
    decltype(&::SDL_AudioStreamPut) AudioStreamPut;
    decltype(&::SDL_AudioStreamFlush) AudioStreamFlush;
    decltype(&::SDL_AudioStreamAvailable) AudioStreamAvailable;
    decltype(&::SDL_AudioStreamGet) AudioStreamGet;
    decltype(&::SDL_FreeAudioStream) FreeAudioStream;
    decltype(&::SDL_GetError) GetError;
    decltype(&::SDL_GetVersion) GetVersion;

    decltype(&::mpg123_new) mpg_new;
    decltype(&::mpg123_delete) mpg_delete;
    decltype(&::mpg123_param) mpg_param;
    decltype(&::mpg123_rates) mpg_rates;
    decltype(&::mpg123_format_none) mpg_format_none;
    decltype(&::mpg123_format) mpg_format;
    decltype(&::mpg123_open_feed) mpg_open_feed;
    decltype(&::mpg123_feed) mpg_feed;
    decltype(&::mpg123_read) mpg_read;
    decltype(&::mpg123_getformat) mpg_getformat;
    decltype(&::mpg123_plain_strerror) mpg_plain_strerror;
};

// The libraries' functions, loaded on the first call from any thread; nullptr when they cannot be
// loaded, with the loader's reason in *grund. Later calls return the same without loading again.
const Bibliothek *bibliothek(QString *grund = nullptr);

} // namespace ton::sdl
