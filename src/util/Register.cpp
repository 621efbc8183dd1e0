/*
 * Adds the utility classes to a class registry in one call; a new class joins by being named in
 * that list.
 */
#include "util/Register.h"

#include "engine/reflect/ClassRegistry.h"
#include "util/CRC32Cls.h"
#include "util/RSACryptoService.h"
#include "util/Util.h"
#include "util/Utils.h"
#include "util/WebCrc32Helper.h"

namespace nox {

void RegisterUtil(ClassRegistry& classes) {
    classes.Add<Utils, Util, RSACryptoService, CRC32Cls, Tools::webSecurity::WebCrc32Helper>();
}

} // namespace nox
