#include "qt/linux/titlebar/DialogDecorationPlugin.h"

#include "qt/linux/titlebar/DialogDecoration.h"

QtWaylandClient::QWaylandAbstractDecoration *TDialogDecorationPlugin::create(
    const QString &Key, const QStringList &Parameters)
{
    Q_UNUSED(Key);
    Q_UNUSED(Parameters);
    return new TDialogDecoration;
}
