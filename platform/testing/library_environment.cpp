#include "platform/testing/library_environment.h"

#include <stdlib.h>

#include "datalib/runtime/runtime.h"
#include "platform/rt/paths.h"

namespace dh::testing {

LibraryEnvironment::LibraryEnvironment(std::string prefix) : prefix_(std::move(prefix)) {}
LibraryEnvironment::~LibraryEnvironment() = default;

void LibraryEnvironment::SetUp() {
    std::string tmpl = (std::filesystem::temp_directory_path() / (prefix_ + "_XXXXXX")).string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    dh::rt::setBaseDir(dir_);
    std::filesystem::create_directories(dir_ / "work");
    dh::rt::setWorkingDir(dir_ / "work");
    lib_ = std::make_unique<dh::datalib::LoadedLibrary>();
}

void LibraryEnvironment::TearDown() {
    lib_.reset();
    dh::rt::setWorkingDir({});
    dh::rt::setBaseDir({});
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

}  // namespace dh::testing
