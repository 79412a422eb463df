// brickmoor-bake: turns the sources under assets/ into the packaged resources. The build runs it.

#include <fmt/format.h>

#include "bake/core/baker.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: brickmoor-bake ASSETS RESOURCES LEDGER\n");
        return 2;
    }
    return bake::BakeAndReport({.assets = argv[1], .resources = argv[2], .ledger = argv[3]});
}
