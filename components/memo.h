#pragma once

#include <QPlainTextEdit>

// Multi-line text box: plain text, wrapped at its width, no scroll bars;
// Enter makes a new line while Tab moves the focus on.
class Memo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit Memo(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
