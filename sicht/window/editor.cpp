/*
 * Draws line numbers beside a plain text editor, colours its text line by line and underlines one
 * place in it. The margin is a child widget lying in the strip that the viewport margins keep
 * free: fitMargin sets the strip's width and placeMargin the widget's place, both from
 * marginWidth, so a change of font runs both. Scrolling and repainting reach the margin through
 * updateRequest, and its paint event comes back to paintMargin. The error mark is an extra
 * selection of the editor, not a format in the document, and typing or deleting text clears it.
 */
#include "editor.h"

#include "notation.h"
#include "palette.h"

#include <QFontDatabase>
#include <QPainter>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextBlock>

namespace {

// Leaves its width and its painting to the editor, because the block geometry they rest on is
// protected in QPlainTextEdit and out of this widget's reach.
class Margin : public QWidget
{
public:
    explicit Margin(DefinitionEditor *editor)
        : QWidget(editor)
        , m_editor(editor)
    {
    }
    QSize sizeHint() const override { return {m_editor->marginWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent *event) override { m_editor->paintMargin(event); }

private:
    DefinitionEditor *m_editor;
};

// The notation's words, numbers and comments, each in a colour of its own
// that reads on the editor's white.
class Highlighter : public QSyntaxHighlighter
{
public:
    explicit Highlighter(QTextDocument *document)
        : QSyntaxHighlighter(document)
    {
        QTextCharFormat word;
        word.setForeground(QColor(colours::keyword));
        word.setFontWeight(QFont::Bold);
        QTextCharFormat truth;
        truth.setForeground(QColor(colours::keyword));
        QTextCharFormat number;
        number.setForeground(QColor(colours::numberInk));
        QTextCharFormat name;
        name.setFontWeight(QFont::Bold);
        // The order matters: setFormat replaces what an earlier rule set. In "max(a, b)" at the
        // start of a line, "max" is first coloured as a word, then the last rule makes it a name,
        // bold and without the colour.
        m_rules = {
            {QRegularExpression(QStringLiteral("\\b(falls|sonst|und|oder|nicht|div|mod|abs|min|max|dann|ziehe|vor|drehe|hebe|senke)\\b")), word},
            {QRegularExpression(QStringLiteral("\\b(wahr|falsch)\\b")), truth},
            {QRegularExpression(QStringLiteral("(?<![\\w])\\d+")), number},
            // The name a definition gives, at the start of its line.
            {QRegularExpression(QStringLiteral("^\\s*[\\w]+(?=\\s*\\()"),
                                QRegularExpression::UseUnicodePropertiesOption),
             name},
        };
        m_comment.setForeground(QColor(colours::hint));
        m_comment.setFontItalic(true);
    }

protected:
    void highlightBlock(const QString &text) override
    {
        // A line of thousands of signs is no definition to read by colour,
        // and a format for each of its numbers would make laying it out slow.
        if (text.size() > 2000)
            return;
        // The rules see only the part before the sign, so words and numbers within a comment take
        // no colour of their own.
        const qsizetype hash = text.indexOf(u'#');
        const QString code = hash < 0 ? text : text.left(hash);
        for (const auto &[pattern, format] : m_rules) {
            for (auto it = pattern.globalMatch(code); it.hasNext();) {
                const auto match = it.next();
                setFormat(int(match.capturedStart()), int(match.capturedLength()), format);
            }
        }
        if (hash >= 0)
            setFormat(int(hash), int(text.size() - hash), m_comment);
    }

private:
    std::vector<std::pair<QRegularExpression, QTextCharFormat>> m_rules;
    QTextCharFormat m_comment;
};

} // namespace

DefinitionEditor::DefinitionEditor(QWidget *parent)
    : QPlainTextEdit(parent)
    , m_margin(new Margin(this))
{
    // Only the family is set, so the size follows the window's (the large view).
    QFont fixed;
    fixed.setFamilies(QFontDatabase::systemFont(QFontDatabase::FixedFont).families());
    fixed.setStyleHint(QFont::TypeWriter);
    setFont(fixed);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    // The document is its parent and deletes it.
    new Highlighter(document());
    connect(this, &QPlainTextEdit::blockCountChanged, this, &DefinitionEditor::fitMargin);
    connect(this, &QPlainTextEdit::updateRequest, this, &DefinitionEditor::updateMargin);
    // The mark belongs to the text it was found in.
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        if (removed > 0 || added > 0)
            setExtraSelections({});
    });
    fitMargin();
}

int DefinitionEditor::marginWidth() const
{
    // At least two digits, plus one for the space around them: 5 lines give a width of three
    // nines, 1000 lines one of five. So the text does not shift when the tenth line is added.
    const int digits = QString::number(std::max(1, blockCount())).size();
    return fontMetrics().horizontalAdvance(QString(std::max(2, digits) + 1, u'9'));
}

void DefinitionEditor::fitMargin()
{
    setViewportMargins(marginWidth(), 0, 0, 0);
}

void DefinitionEditor::updateMargin(const QRect &rect, int dy)
{
    // When scrolled, the numbers already painted move along with the text; otherwise only the
    // strip beside the changed part is painted again.
    if (dy)
        m_margin->scroll(0, dy);
    else
        m_margin->update(0, rect.y(), m_margin->width(), rect.height());
    if (rect.contains(viewport()->rect()))
        fitMargin();
}

void DefinitionEditor::placeMargin()
{
    // Beside the text only, not over the scroll bar below it.
    const QRect r = contentsRect();
    m_margin->setGeometry(r.left(), r.top(), marginWidth(), viewport()->height());
}

void DefinitionEditor::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    placeMargin();
}

void DefinitionEditor::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitMargin();
        placeMargin();
    }
}

void DefinitionEditor::paintMargin(QPaintEvent *event)
{
    QPainter p(m_margin);
    p.fillRect(event->rect(), QColor(colours::window));
    p.setPen(QColor(colours::hint));
    p.setFont(font());
    QTextBlock block = firstVisibleBlock();
    int top = int(blockBoundingGeometry(block).translated(contentOffset()).top());
    const int right = m_margin->width() - fontMetrics().horizontalAdvance(u'9') / 2;
    // Goes from the first visible block down, adding up heights, and stops below the part to
    // paint, so the cost follows the lines shown and not the length of the document.
    for (; block.isValid() && top <= event->rect().bottom(); block = block.next()) {
        const int height = int(blockBoundingRect(block).height());
        if (block.isVisible() && top + height >= event->rect().top())
            p.drawText(0, top, right, fontMetrics().height(), Qt::AlignRight, QString::number(block.blockNumber() + 1));
        top += height;
    }
}

void DefinitionEditor::markError(const std::optional<TextPosition> &at)
{
    if (!at) {
        setExtraSelections({});
        return;
    }
    QTextCursor cursor(document());
    // The count includes the document's closing paragraph separator, so one less is the last place
    // a cursor can stand; it is 0 for an empty document.
    const int length = document()->characterCount() - 1;
    const int start = std::clamp(int(at->utf16), 0, length);
    cursor.setPosition(start);
    // The word or sign at the place; at a line's end, the character before.
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    if (cursor.selectedText().trimmed().isEmpty()) {
        cursor.setPosition(start);
        // At a line's end the next character is the paragraph separator, and at the document's end
        // there is none. In "f(x" with place 3 the move fails, so the mark goes back to place 2
        // and underlines the "x".
        if (!cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor) || cursor.selectedText() == QChar(0x2029)) {
            cursor.setPosition(std::max(0, start - 1));
            cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        }
    }
    QTextEdit::ExtraSelection mark;
    mark.cursor = cursor;
    mark.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    mark.format.setUnderlineColor(QColor(colours::alarm));
    mark.format.setBackground(QColor(colours::alarmGround));
    setExtraSelections({mark});
    // A second cursor without a selection, so that typing does not replace the marked word.
    QTextCursor here(document());
    here.setPosition(start);
    setTextCursor(here);
    ensureCursorVisible();
}
