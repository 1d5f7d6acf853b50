#include "ui/regional_separator.h"

#include <QLocale>

namespace zorvel {

std::string RegionalDecimalSeparator() {
    return QLocale::system().decimalPoint().toStdString();
}

} // namespace zorvel
