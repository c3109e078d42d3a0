/*
 * Hands Qt's Wayland client a new decoration on each request, whatever key it asks with.
 */
#include "components/titlebar/DialogDecorationPlugin.h"

#include "components/titlebar/DialogDecoration.h"

QtWaylandClient::QWaylandAbstractDecoration *TDialogDecorationPlugin::create(
    const QString &Key, const QStringList &Parameters)
{
    Q_UNUSED(Key);
    Q_UNUSED(Parameters);
    return new TDialogDecoration;
}
