// libdatahall.so: the data library. Its runtime lives in runtime/, the shared
// system tables in system/, the table definitions of each area in tables/.
namespace dh::datalib {
const char* libraryName() { return "datahall"; }
}  // namespace dh::datalib
