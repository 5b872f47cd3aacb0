// host: the menu program that logs in, picks a company and year, starts the
// libraries and runs their exported procedures. This first version only says
// what it is.
#include <cstdio>

int main(int argc, char** argv) {
    std::printf("host: business-management menu program (data library, no modules yet)\n");
    return 0;
}
