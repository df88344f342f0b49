// The junction close-up view of guidance (NIF_Gid_UpdateCrossViewCB), on the controller's
// thread: what the notification does with the copies its callback made.
#pragma once

#include <QByteArray>
#include <QString>

namespace tavrel {

// A junction view notification: hidden, or shown with the view's copied pixels and texts. The
// pixels are taken over as the buffer the first display item shows (padded with zeros to a full
// picture, a longer one cut).
void updateCrossView(bool bShow, QByteArray &&qbaImage, const QString &qViewName, int iTolDist, int iRestDist);

// Progress of the approach to a junction, 0..256.
int crossViewProgress(int iTolDist, int iRestDist);

} // namespace tavrel
