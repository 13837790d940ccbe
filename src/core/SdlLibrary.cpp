#include "SdlLibrary.h"

#include <dlfcn.h>

namespace ton::sdl {

namespace {

struct Laden
{
    Bibliothek funktionen{};
    bool ok = false;
    QString grund;

    // SDL brings some fifty libraries, all bound at load. Looking their symbols up in their own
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
        // Local: nothing else in the program may bind to these by accident. Lazy: of the dozens of
        // libraries SDL brings, the ones that allow it bind a function when it is first called, and
        // most never are. libmpg123 already comes with SDL's sound server client, so it costs next
        // to nothing of its own.
        void *sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_LOCAL | eigeneZuerst);
        void *mpg = sdl ? dlopen("libmpg123.so.0", RTLD_LAZY | RTLD_LOCAL | eigeneZuerst) : nullptr;
        if (!mpg) {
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
        hole(sdl, "SDL_AudioInit", b.AudioInit);
        hole(sdl, "SDL_AudioQuit", b.AudioQuit);
        hole(sdl, "SDL_OpenAudioDevice", b.OpenAudioDevice);
        hole(sdl, "SDL_CloseAudioDevice", b.CloseAudioDevice);
        hole(sdl, "SDL_PauseAudioDevice", b.PauseAudioDevice);
        hole(sdl, "SDL_LockAudioDevice", b.LockAudioDevice);
        hole(sdl, "SDL_UnlockAudioDevice", b.UnlockAudioDevice);
        hole(sdl, "SDL_MixAudioFormat", b.MixAudioFormat);
        hole(sdl, "SDL_RWFromConstMem", b.RWFromConstMem);
        hole(sdl, "SDL_LoadWAV_RW", b.LoadWAV_RW);
        hole(sdl, "SDL_FreeWAV", b.FreeWAV);
        hole(sdl, "SDL_NewAudioStream", b.NewAudioStream);
        hole(sdl, "SDL_AudioStreamPut", b.AudioStreamPut);
        hole(sdl, "SDL_AudioStreamFlush", b.AudioStreamFlush);
        hole(sdl, "SDL_AudioStreamAvailable", b.AudioStreamAvailable);
        hole(sdl, "SDL_AudioStreamGet", b.AudioStreamGet);
        hole(sdl, "SDL_FreeAudioStream", b.FreeAudioStream);
        hole(sdl, "SDL_GetError", b.GetError);
        hole(sdl, "SDL_GetVersion", b.GetVersion);
        hole(mpg, "mpg123_new", b.mpg_new);
        hole(mpg, "mpg123_delete", b.mpg_delete);
        hole(mpg, "mpg123_param", b.mpg_param);
        hole(mpg, "mpg123_rates", b.mpg_rates);
        hole(mpg, "mpg123_format_none", b.mpg_format_none);
        hole(mpg, "mpg123_format", b.mpg_format);
        hole(mpg, "mpg123_open_feed", b.mpg_open_feed);
        hole(mpg, "mpg123_feed", b.mpg_feed);
        hole(mpg, "mpg123_read", b.mpg_read);
        hole(mpg, "mpg123_getformat", b.mpg_getformat);
        hole(mpg, "mpg123_plain_strerror", b.mpg_plain_strerror);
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
