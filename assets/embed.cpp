// Embeds the packed assets as they are: far quicker to build than the same bytes spelled as a C++ array.
asm(".section .rodata\n"
    ".balign 16\n"
    ".global ludoPackedAssets\n"
    "ludoPackedAssets:\n"
    ".incbin \"" ASSETS_FILE "\"\n"
    ".previous\n");
