#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

#include <functional>

class QWidget;

namespace zorvel {

// Lets the user drop files from a file manager onto `window`: a drag that carries local files
// is accepted over the window and over every control in it (a text box would otherwise take the
// files' names as text), and dropping it hands the files' paths to `onDrop`. Other drags
// (text, links) go on as before.
void AcceptFileDrops(QWidget* window, std::function<void(const QStringList&)> onDrop);

// The local files among a drag's URLs, as paths; empty when it carries none.
QStringList LocalFiles(const QList<QUrl>& urls);

} // namespace zorvel
