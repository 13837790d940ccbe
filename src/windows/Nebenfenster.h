#pragma once
// Common behaviour of the secondary windows: Esc closes, F5 lays the window out again, and each
// window fetches its texts from its own line base of the language file.

#include <QDialog>
#include <functional>

class Nebenfenster : public QDialog
{
    Q_OBJECT
public:
    Nebenfenster(const char *name, const QString &caption, QWidget *parent = nullptr);

    int Textbasis = 0;
    // Text k of this window.
    QString fenstertext(int k) const;

    virtual void ResizeForm() {}

    // Shows the window modally and returns its result. Tests replace the showing, so that no test
    // waits for a player: the hook gets the window and answers for it.
    int zeigeModal();
    static std::function<int(Nebenfenster *)> modalHook;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    // The keyboard goes back to the main window when this window closes.
    void hideEvent(QHideEvent *e) override;
    // Logs "Fenster<n> erzeugt" once the subclass has finished building itself.
    void erzeugt(int nummer);
};
