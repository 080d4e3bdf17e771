#pragma once

// Asks how a worksheet on the definition shown should be made (title,
// number, how many tasks of which kinds, where to save) and saves the sheet
// and its solution as two PDF files, or prints either.

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class ArbeitsblattDialog;
}
struct SheetSource;
struct Worksheet;

class ArbeitsblattDialog : public QDialog
{
    Q_OBJECT

public:
    ArbeitsblattDialog(const SheetSource &source, QWidget *parent = nullptr);
    ~ArbeitsblattDialog() override;

private:
    void rollClick();
    void browseClick();
    void okClick();
    void printClick(bool solution);
    // The sheet asked for; none where the choices give none, said in a box.
    std::optional<Worksheet> makeSheet();
    // Said where the sheet has fewer tasks than asked for.
    void tellFewer(const Worksheet &sheet);
    void fileChanged();
    void tell(const QString &text);

    std::unique_ptr<Ui::ArbeitsblattDialog> ui;
    std::unique_ptr<SheetSource> m_source;
    bool m_fewer = false; // the last sheet made has fewer tasks than asked
};
