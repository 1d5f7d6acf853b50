#include "widgets/twips.h"

#include <QWidget>

#include <cmath>

namespace zorvel {

int Twips(int twips) {
    return static_cast<int>(std::lround(twips / double(TwipsPerPixel)));
}

void PlaceTwips(QWidget* control, int x, int y, int width, int height) {
    control->setGeometry(Twips(x), Twips(y), Twips(width), Twips(height));
}

} // namespace zorvel
