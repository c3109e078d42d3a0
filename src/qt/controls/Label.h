// A text on the window's background. It paints its own rectangle, takes the
// size of its text, and breaks lines only at carriage returns.
#pragma once

#include "components/Form.h"
#include "components/Label.h"
#include "qt/base/ControlPeer.h"

#include <QColor>
#include <QWidget>

// The widget of a TLabel.
class TLabelWidget : public QWidget, public TControlPeer {
    Q_OBJECT

public:
    explicit TLabelWidget(QWidget *parent = nullptr);

    QWidget &Widget() override { return *this; }
    void SetFont(const TFont &Font) override;

    void SetCaption(const QString &Text);

    QColor FontColor() const;
    void SetFontColor(const QColor &Color);

    // The height of one line of text in the label's font: its line spacing,
    // leading included, by the window's own rule (MeasureLine).
    int LineHeight() const;

    // The caption as it reads on the screen: without mnemonic marks, with one
    // line feed between lines.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent *Event) override;
    bool event(QEvent *Event) override;
    void changeEvent(QEvent *Event) override;

private:
    void AdjustBounds();

    QString m_caption;
};
