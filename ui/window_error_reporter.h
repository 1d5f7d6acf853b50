#pragma once

#include "calc/error_reporter.h"

class QWidget;

namespace zorvel {

// The ErrorReporter of a window: a message box with the stop icon, modal to `parent`.
ErrorReporter WindowErrorReporter(QWidget* parent);

} // namespace zorvel
