#include "resources/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
void initResources() {
    Q_INIT_RESOURCE(resources);
}
