/* A stand-in for a browser in Edge's folder: it writes the command line it was started with
   beside itself, so that a test can see what the installer opened. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

int main(void) {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(NULL, path, MAX_PATH);
    char* folder_end = strrchr(path, '\\');
    if (length == 0 || folder_end == NULL) return 1;
    strcpy(folder_end + 1, "started.txt");
    FILE* record = fopen(path, "w");
    if (record == NULL) return 1;
    fprintf(record, "%s\n", GetCommandLineA());
    return fclose(record) == 0 ? 0 : 1;
}
