// Makes the dialog title bar known to Qt's Wayland client, under the key that
// DialogDecorationPlugin.json gives ("yashesapla-dialog"), by which the
// program asks for it (application/WaylandTitleBar.cpp).
#pragma once

#include <QtWaylandClient/private/qwaylanddecorationplugin_p.h>

class TDialogDecorationPlugin : public QtWaylandClient::QWaylandDecorationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QWaylandDecorationFactoryInterface_iid FILE "DialogDecorationPlugin.json")

public:
    QtWaylandClient::QWaylandAbstractDecoration *create(const QString &Key, const QStringList &Parameters) override;
};
