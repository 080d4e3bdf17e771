#pragma once

// The editor for own definitions: line numbers in a margin, the notation
// coloured as it is typed, and the place of an error marked, so a message
// "Zeile 3, Spalte 12: …" can be found at a glance.

#include <QPlainTextEdit>

#include <optional>

struct TextPosition;

class DefinitionEditor : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit DefinitionEditor(QWidget *parent = nullptr);

    // Underlines the word at the place and puts the cursor there; none
    // clears the mark.
    void markError(const std::optional<TextPosition> &at);
    bool hasErrorMark() const { return !extraSelections().isEmpty(); }
    // The line numbers' margin, for painting and for its width.
    int marginWidth() const;
    void paintMargin(QPaintEvent *event);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateMargin(const QRect &rect, int dy);
    void fitMargin();
    void placeMargin();

    QWidget *m_margin;
};
