#include "resources/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initCompiledResources() {
    Q_INIT_RESOURCE(resources);
}

void resources::initResources() {
    initCompiledResources();
}
