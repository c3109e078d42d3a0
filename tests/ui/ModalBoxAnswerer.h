// Answers every modal box of the application as it opens, as a person
// would who reads it and then answers it, and notes what each box showed.
// It answers from within the box's own event loop, so whatever opened the
// box returns as it does for a person: no waiting, no timer.
//
//   TModalBoxAnswerer Answerer(TModalBoxAnswerer::PressOk);
//   Window.Button1->click();           // opens a box, which is answered
//   Answerer.TakeSeen().first().Text   // "Lütfen TARİHİ doğru girin..."
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

// What a person sees in a box.
struct TSeenBox {
    QString ClassName;
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    // The buttons' captions without their mnemonic marks, and the one that
    // Enter presses.
    QStringList Buttons;
    QString DefaultButton;
    Qt::WindowModality Modality = Qt::NonModal;
};

class TModalBoxAnswerer : public QObject {
public:
    enum TAnswer { PressOk, PressEnter, PressEscape, CloseBox };

    explicit TModalBoxAnswerer(TAnswer Answer = PressOk);
    ~TModalBoxAnswerer() override;

    void SetAnswer(TAnswer Answer) { m_answer = Answer; }
    // Called with each box while it is open, before it is answered: for
    // what a test reads of the box or of the window behind it.
    void SetWhileOpen(std::function<void(QWidget *Box)> WhileOpen) { m_whileOpen = std::move(WhileOpen); }

    // The boxes answered since the last call, the first first.
    QList<TSeenBox> TakeSeen();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Answer(const QPointer<QWidget> &Box);

    TAnswer m_answer;
    std::function<void(QWidget *)> m_whileOpen;
    QList<TSeenBox> m_seen;
};
