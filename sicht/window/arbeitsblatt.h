#pragma once

// Asks how a worksheet on the definition shown should be made (title,
// number, how many tasks of which kinds, where to save) and saves the sheet
// and its solution as two PDF files.

#include <QDialog>

#include <memory>

namespace Ui {
class ArbeitsblattDialog;
}
struct SheetSource;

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
    void fileChanged();
    void tell(const QString &text);

    std::unique_ptr<Ui::ArbeitsblattDialog> ui;
    std::unique_ptr<SheetSource> m_source;
};
