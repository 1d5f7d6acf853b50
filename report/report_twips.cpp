#include "report/report_twips.h"

#include <QWidget>

namespace zorvel {

void PlaceInTwips(QWidget* control, int x, int y, int width, int height) {
    control->setGeometry(TwipsToPixels(x), TwipsToPixels(y), TwipsToPixels(width),
                         TwipsToPixels(height));
}

} // namespace zorvel
