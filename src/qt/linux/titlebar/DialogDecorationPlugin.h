// The decoration plugin of the dialog title bar, for Qt's Wayland plugin,
// under the key that DialogDecorationPlugin.json gives ("yashesapla-dialog"),
// by which the program selects it (qt/linux/WaylandTitleBar.cpp).
#pragma once

#include <QtWaylandClient/private/qwaylanddecorationplugin_p.h>

class TDialogDecorationPlugin : public QtWaylandClient::QWaylandDecorationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QWaylandDecorationFactoryInterface_iid FILE "DialogDecorationPlugin.json")

public:
    QtWaylandClient::QWaylandAbstractDecoration *create(const QString &Key, const QStringList &Parameters) override;
};
