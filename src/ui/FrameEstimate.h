// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace ui {

// The frame a window not yet shown will get. On X11 the window manager
// estimates it on request (_NET_REQUEST_FRAME_EXTENTS of the Extended
// Window Manager Hints) and writes it on the window (_NET_FRAME_EXTENTS);
// without a window manager there is no frame at all. Other platforms know
// the frame of a window they have made. None when nobody knows it: a window
// manager that does not answer, a window that cannot be made.
std::optional<QMargins> estimatedFrame(const QWidget& window);

} // namespace ui
