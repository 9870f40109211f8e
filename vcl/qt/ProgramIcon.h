// The program's window icon, read from its embedded pictures only when a size is drawn; used
// inside this library only.
#pragma once

#include <QIcon>

/// The icon of every window: the sizes drawn for window frames and task bars (resources/icons, up
/// to 64 pixels; larger ones serve launchers, which read the installed icons). A picture is
/// decoded only when the platform draws that size, so a start-up that shows no frame reads none.
QIcon ProgramIcon();
