#include <cstdio>

int main() {
    std::puts("campz");
    return 0;
}
