// Static text on the form's background. It paints its own rectangle, sizes
// itself to its text, and breaks lines only at line breaks in the text, never
// by word wrap.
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

    void SetCaption(const QString &Text);

    void SetFontColor(const QColor &Color) override;

    // The height of one line of text in the label's font: its line spacing,
    // leading included, by the form's own rule (MeasureLine).
    int LineHeight() const;

    // The caption as displayed: without the '&' mnemonic markers, with one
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
