#pragma once
// SDL2 and SDL2_mixer, loaded when the sound first needs them rather than by the program loader.
// Together with what they pull in (some fifty libraries, all bound at load) they would cost the start
// of every run before the first window; loaded here, on the thread that opens the audio device,
// they cost it nothing.

#include <QString>
#include <SDL.h>
#include <SDL_mixer.h>

namespace ton::sdl {

struct Bibliothek
{
    decltype(&::SDL_SetHint) SetHint;
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem;
    decltype(&::SDL_RWFromConstMem) RWFromConstMem;
    decltype(&::SDL_GetError) GetError;
    decltype(&::Mix_Init) Init;
    decltype(&::Mix_Quit) Quit;
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_QuerySpec) QuerySpec;
    decltype(&::Mix_ChannelFinished) ChannelFinished;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayChannel) PlayChannel;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_Playing) Playing;
    decltype(&::Mix_Linked_Version) Linked_Version;
};

// The libraries' functions, loaded on the first call from any thread; nullptr when they cannot be
// loaded, with the loader's reason in *grund. Later calls return the same without loading again.
const Bibliothek *bibliothek(QString *grund = nullptr);

} // namespace ton::sdl
