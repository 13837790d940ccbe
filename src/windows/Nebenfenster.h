#pragma once
// Common behaviour of the secondary windows: Esc closes, F5 lays the window out again, and each
// window fetches its texts from its own line base of the language file.

#include <QDialog>

class Nebenfenster : public QDialog
{
    Q_OBJECT
public:
    Nebenfenster(const char *name, const QString &caption, QWidget *parent = nullptr);

    int Textbasis = 0;
    // Text k of this window.
    QString fenstertext(int k) const;

    virtual void ResizeForm() {}

protected:
    void keyPressEvent(QKeyEvent *e) override;
    // Logs "Fenster<n> erzeugt" once the subclass has finished building itself.
    void erzeugt(int nummer);
};
