#include "SdlLibrary.h"

#include <dlfcn.h>

namespace ton::sdl {

namespace {

struct Laden
{
    Bibliothek funktionen{};
    bool ok = false;
    QString grund;

    // The two bring some fifty libraries, all bound at load. Looking their symbols up in their own
    // dependencies first, instead of through every library the program has loaded, halves the cost.
    // The sanitizer runtime must see every allocation, so its builds keep the usual order.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr int eigeneZuerst = 0;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr int eigeneZuerst = 0;
#else
    static constexpr int eigeneZuerst = RTLD_DEEPBIND;
#endif
#else
    static constexpr int eigeneZuerst = RTLD_DEEPBIND;
#endif

    Laden()
    {
        // Local: nothing else in the program may bind to these by accident.
        void *sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL | eigeneZuerst);
        void *mixer = sdl ? dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL | eigeneZuerst) : nullptr;
        if (!mixer) {
            grund = QString::fromLocal8Bit(dlerror());
            return;
        }
        bool alle = true;
        auto hole = [&](void *bib, const char *name, auto &ziel) {
            void *f = dlsym(bib, name);
            if (!f) {
                alle = false;
                if (grund.isEmpty())
                    grund = QString::fromLocal8Bit(dlerror());
            }
            ziel = reinterpret_cast<std::remove_reference_t<decltype(ziel)>>(f);
        };
        Bibliothek &b = funktionen;
        hole(sdl, "SDL_SetHint", b.SetHint);
        hole(sdl, "SDL_InitSubSystem", b.InitSubSystem);
        hole(sdl, "SDL_QuitSubSystem", b.QuitSubSystem);
        hole(sdl, "SDL_RWFromConstMem", b.RWFromConstMem);
        hole(sdl, "SDL_GetError", b.GetError);
        hole(mixer, "Mix_Init", b.Init);
        hole(mixer, "Mix_Quit", b.Quit);
        hole(mixer, "Mix_OpenAudio", b.OpenAudio);
        hole(mixer, "Mix_CloseAudio", b.CloseAudio);
        hole(mixer, "Mix_AllocateChannels", b.AllocateChannels);
        hole(mixer, "Mix_QuerySpec", b.QuerySpec);
        hole(mixer, "Mix_ChannelFinished", b.ChannelFinished);
        hole(mixer, "Mix_LoadWAV_RW", b.LoadWAV_RW);
        hole(mixer, "Mix_FreeChunk", b.FreeChunk);
        hole(mixer, "Mix_PlayChannel", b.PlayChannel);
        hole(mixer, "Mix_HaltChannel", b.HaltChannel);
        hole(mixer, "Mix_Playing", b.Playing);
        hole(mixer, "Mix_Linked_Version", b.Linked_Version);
        // The libraries stay loaded for the whole run: SDL's threads may still run code from them
        // while the program ends.
        ok = alle;
    }
};

} // namespace

const Bibliothek *bibliothek(QString *grund)
{
    static const Laden geladen;
    if (!geladen.ok && grund)
        *grund = geladen.grund;
    return geladen.ok ? &geladen.funktionen : nullptr;
}

} // namespace ton::sdl
