// Every host message id with any bytes: the input is a sequence of messages, each an id (one
// of the registered ones, or any 32-bit number) and a payload of any length and content,
// delivered on the host channel's client thread as the host sends them.
//
// What must hold besides the sanitizers: the VIN stays a terminated text of at most 15 bytes,
// it is what the newest VIN message brought (its bytes up to the first NUL, at most 15), and
// the display item draws it.
#include <QImage>
#include <QPainter>

#include <cstring>
#include <vector>

#include "controller/TavrelControl.h"
#include "display/TavrelImage2.h"
#include "FuzzSupport.h"
#include "InteractionSim.h"
#include "session/HostMessageState.h"

namespace {

constexpr int kVinMessage = 73;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CTavrelControl *c = fuzzsupport::beginInput();
    static const std::vector<std::pair<int, int>> registered = interactionsim::registeredIds();
    FUZZ_CHECK(!registered.empty(), "no message id registered");
    fuzzsupport::Input in(data, size);
    std::string lastVin;
    bool vinSent = false;
    for (int n = 0; n < 16 && !in.empty(); ++n) {
        const uint8_t pick = in.byte();
        const int id = pick == 0xff ? int(in.u32()) : registered[pick % registered.size()].first;
        const std::string payload = in.text();
        interactionsim::inject(id, payload);
        if (id == kVinMessage && !payload.empty()) {   // an empty one is ignored
            vinSent = true;
            lastVin = std::string(payload.c_str()).substr(0, 15);   // up to the first NUL
        }
    }
    FUZZ_CHECK(interactionsim::waitDelivered(10000), "messages not delivered");
    fuzzsupport::processQueued();

    FUZZ_CHECK(std::memchr(acVINID, '\0', sizeof acVINID) != nullptr, "VIN without terminator");
    FUZZ_CHECK(std::strlen(acVINID) <= 15, "VIN of %zu bytes", std::strlen(acVINID));
    if (vinSent) {
        FUZZ_CHECK(lastVin == acVINID, "VIN \"%s\", sent \"%s\"", acVINID, lastVin.c_str());
        QImage image(CTavrelImage2::ItemSize, CTavrelImage2::ItemSize, QImage::Format_RGB32);
        QPainter painter(&image);
        c->imageViewer2()->paint(&painter);
    }
    // What QML reads of the host's state.
    c->QML_GetMapShowCancel();
    c->getLanguageType();
    return 0;
}
