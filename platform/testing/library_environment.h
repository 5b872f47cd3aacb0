// A test program whose tests run windows in threads of their own: the data
// library is loaded once for the whole program (so every thread started with
// dh::rt::startThread gets its own table objects), with its base and working
// folders in a temporary folder removed at the end.
//     ::testing::AddGlobalTestEnvironment(new dh::testing::LibraryEnvironment("dh_ui"));
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace dh::datalib {
class LoadedLibrary;
}

namespace dh::testing {

class LibraryEnvironment : public ::testing::Environment {
public:
    // prefix: the temporary folder's name begins with it.
    explicit LibraryEnvironment(std::string prefix);
    ~LibraryEnvironment() override;
    void SetUp() override;
    void TearDown() override;

private:
    std::string prefix_;
    std::filesystem::path dir_;
    std::unique_ptr<dh::datalib::LoadedLibrary> lib_;
};

}  // namespace dh::testing
