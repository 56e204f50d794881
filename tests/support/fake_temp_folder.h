/*
 * A temporary-folder service whose answer is the folder field, which tests may reassign.
 */
#pragma once
#include "platform/temp_folder.h"
#include "support/fake_service.h"

namespace fake {

class TempFolder : public Installed<platform::TempFolder> {
public:
    QString temporaryFolder() override { return folder; }
    QString folder = QStringLiteral("/run/user/1000/");
};

}  // namespace fake
