#pragma once
// The dialog that asks for the name of a new highscore entry; it offers the last name again.

#include "Nebenfenster.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The longest name the new-entry dialog takes.
inline constexpr int MaxNamenlaenge = 30;

class TForm5 : public Nebenfenster
{
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);

    // Shows the place reached and asks for the name; returns the name as it may be stored.
    QString frageName(int platz);
    void Uebersetzen();
    void ResizeForm() override;
    void setVisible(bool sichtbar) override;

    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *Button1 = nullptr;

private:
    void Button1Click();
    void schriftenSetzen();
    bool m_schriften = false;
};
