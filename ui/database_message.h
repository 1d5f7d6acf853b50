#pragma once

#include <functional>

class QWidget;

namespace zorvel {

// Where a database that cannot be read reaches the user, for the whole window program: runs
// `read`; when it throws DatabaseError, says "Пожалуйста, переустановите базу данных!" under
// the title "Ошибка" over `parent` (none: centred on the screen) and returns false. The same
// words serve a broken catalogue and a broken luminaire file: either way only a sound copy of
// the database helps.
bool ReadOrReportBrokenDatabase(QWidget* parent, const std::function<void()>& read);

} // namespace zorvel
