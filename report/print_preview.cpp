#include "report/print_preview.h"

#include "report/preview_picture.h"
#include "widgets/fixed_window.h"
#include "widgets/twips.h"
#include "widgets/window_placement.h"
#include "widgets/wrapping_button.h"

#include <QPushButton>

namespace zorvel {

PrintPreview::PrintPreview(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("PrintPreview"));
    SetupFixedWindow(this, QStringLiteral("Предварительный просмотр"), 4944, 4848);

    picture_ = new PreviewPicture(this);
    PlaceTwips(picture_, 120, 120, 3612, 4572);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("Printok"));
    PlaceTwips(ok_, 3960, 240, 852, 372);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    // Under OK, right edges aligned, in two lines: the caption is wider than the space beside
    // the page (Picture1 always ends narrower than 3720 twips after BeginPage).
    savePdfButton_ = new WrappingButton(QStringLiteral("Сохранить в PDF..."), this);
    savePdfButton_->setObjectName(QStringLiteral("SavePdf"));
    PlaceTwips(savePdfButton_, 3720, 720, 1092, 552);
    connect(savePdfButton_, &QPushButton::clicked, this, [this] {
        if (savePdf_) {
            savePdf_();
        }
    });
}

void PrintPreview::setVisible(bool visible) {
    if (visible && !isVisible()) {
        // Placed here, the dialog's own placement (which guesses the frame) does not run.
        CentreOnOwner(this, parentWidget());
    }
    QDialog::setVisible(visible);
}

} // namespace zorvel
