#include "resources/resources.h"

#include <QtGlobal>

static void initResourcesOnce() {
    Q_INIT_RESOURCE(resources);
}

void initResources() {
    static const bool done = (initResourcesOnce(), true);
    Q_UNUSED(done);
}
