#include "stations/StationScreen.h"

#include <QGuiApplication>
#include <QScreen>

#include "stations/TechMeritSFS.h"

namespace duv {

void ShowStation(AppContext& ctx, const std::function<void(QWidget&)>& place) {
    auto* station = new TechMeritSFS(ctx);
    station->setAttribute(Qt::WA_DeleteOnClose);
    if (place) {
        place(*station);
        station->show();
        return;
    }
    // The whole screen also where no window manager maximises windows.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        station->setGeometry(screen->availableGeometry());
    station->showMaximized();
}

}  // namespace duv
