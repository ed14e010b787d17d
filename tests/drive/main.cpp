// kestrava-drive: plays the real game headless from a script.
#include "app/Application.h"

int main() {
    return 0;
}
