; The Windows installer: tavrilo-calc.exe and the offline browser page under Program Files, a
; Start-menu entry "Tavrilo" that opens the page, the command line on the user's PATH when asked
; for, and an uninstaller listed in Apps & features. scripts/build-windows.sh builds it with
; Debian's makensis:
;     makensis -DVERSION=0.2.0 -DCALC=dist/tavrilo-calc.exe -DSITE=build/web \
;         -DICON=build-icons/data/icons/tavrilo.ico \
;         -DSIDE_PICTURE=build-icons/data/icons/installer-side.bmp \
;         -DOUTFILE=dist/tavrilo-setup-0.2.0.exe packaging/tavrilo.nsi
; Unattended: tavrilo-setup-<version>.exe /S [/PATH] [/D=C:\Some folder], and
; "C:\Program Files\Tavrilo\uninstall.exe" /S.

!macro Required name
    !ifndef ${name}
        !error "makensis needs -D${name}=..., see the top of this file"
    !endif
!macroend
!insertmacro Required VERSION
!insertmacro Required CALC
!insertmacro Required SITE
!insertmacro Required ICON
!insertmacro Required SIDE_PICTURE
!insertmacro Required OUTFILE

Unicode true
; The command line is a 64-bit program; a 64-bit installer sees Program Files and the registry
; as that program does, without redirection.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrilo"
!define SHORTCUT "$SMPROGRAMS\Tavrilo.lnk"

Name "Tavrilo ${VERSION}"
; The project's name at the foot of every page, where the installer would name itself.
BrandingText "Tavrilo ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Tavrilo"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Tavrilo"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Tavrilo ${VERSION} setup"
VIAddVersionKey /LANG=0 "CompanyName" "Tavrilo developers"
VIAddVersionKey /LANG=0 "LegalCopyright" "Tavrilo developers"

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WordFunc.nsh
!include WinMessages.nsh

!define MUI_ABORTWARNING
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDE_PICTURE}"
!define MUI_COMPONENTSPAGE_SMALLDESC
; The last page offers to open what was installed, as Windows users expect of a setup.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(OPEN_TAVRILO)"
!define MUI_FINISHPAGE_RUN_FUNCTION OpenTavrilo
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "SimpChinese"

; Component names short enough for the components list; the descriptions say the rest.
LangString PROGRAM_SECTION ${LANG_ENGLISH} "Tavrilo"
LangString PROGRAM_SECTION ${LANG_SIMPCHINESE} "Tavrilo"
LangString PATH_SECTION ${LANG_ENGLISH} "Add to my PATH"
LangString PATH_SECTION ${LANG_SIMPCHINESE} "加入 PATH"
LangString OPEN_TAVRILO ${LANG_ENGLISH} "Open Tavrilo"
LangString OPEN_TAVRILO ${LANG_SIMPCHINESE} "打开 Tavrilo"
LangString PROGRAM_DESCRIPTION ${LANG_ENGLISH} "tavrilo-calc.exe, the offline browser page and the Start-menu entry Tavrilo."
LangString PROGRAM_DESCRIPTION ${LANG_SIMPCHINESE} "tavrilo-calc.exe、离线浏览器页面和开始菜单项 Tavrilo。"
LangString PATH_DESCRIPTION ${LANG_ENGLISH} "Adds tavrilo-calc to your PATH: a new command prompt runs it from any folder."
LangString PATH_DESCRIPTION ${LANG_SIMPCHINESE} "将 tavrilo-calc 加入 PATH：新开的命令提示符可在任何文件夹中运行它。"
LangString PATH_TOO_LONG ${LANG_ENGLISH} "Your PATH is too long for this installer to change; add $INSTDIR to it by hand."
LangString PATH_TOO_LONG ${LANG_SIMPCHINESE} "PATH 过长，安装程序无法修改；请手动加入 $INSTDIR。"

Var UserPath  ; the user's PATH as read by ReadUserPath

; Reads the user's PATH into $UserPath and clears the error flag, or sets it when a PATH exists
; but is longer than an NSIS string, so that it is left alone rather than cut short. A missing
; PATH reads as empty.
!macro ReadUserPath un
Function ${un}ReadUserPath
    ClearErrors
    ReadRegStr $UserPath HKCU "Environment" "Path"
    ${IfNot} ${Errors}
        Return
    ${EndIf}
    ; ReadRegStr fails alike for a missing value and one too long to hold: tell them apart.
    StrCpy $UserPath ""
    StrCpy $0 0
    ${Do}
        ClearErrors
        EnumRegValue $1 HKCU "Environment" $0
        ${If} ${Errors}
        ${OrIf} $1 == ""
            ClearErrors
            Return
        ${EndIf}
        ${If} $1 == "Path"
            SetErrors
            Return
        ${EndIf}
        IntOp $0 $0 + 1
    ${Loop}
FunctionEnd
!macroend
!insertmacro ReadUserPath ""
!insertmacro ReadUserPath "un."

Function OpenTavrilo
    ExecShell "open" "${SHORTCUT}"
FunctionEnd

Function NotifyEnvironmentChange
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
FunctionEnd

Function un.NotifyEnvironmentChange
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
FunctionEnd

Section "$(PROGRAM_SECTION)" ProgramSection
    SectionIn RO
    SetOutPath "$INSTDIR"
    File "/oname=tavrilo-calc.exe" "${CALC}"
    File "/oname=tavrilo.ico" "${ICON}"
    SetOutPath "$INSTDIR\web"
    File /r "${SITE}/*"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; The page in Edge's app window, a window of its own without tabs or address bar, where Edge
    ; is installed; otherwise the page itself, which Windows opens in the default browser.
    SetShellVarContext all
    StrCpy $0 ""
    ReadRegStr $1 HKLM "Software\Microsoft\Windows\CurrentVersion\App Paths\msedge.exe" ""
    ; Edge's usual folder; $PROGRAMFILES32 is the 64-bit folder in a 64-bit installer.
    ReadEnvStr $2 "ProgramFiles(x86)"
    ${If} ${FileExists} "$1"
        StrCpy $0 "$1"
    ${ElseIf} ${FileExists} "$2\Microsoft\Edge\Application\msedge.exe"
        StrCpy $0 "$2\Microsoft\Edge\Application\msedge.exe"
    ${ElseIf} ${FileExists} "$PROGRAMFILES64\Microsoft\Edge\Application\msedge.exe"
        StrCpy $0 "$PROGRAMFILES64\Microsoft\Edge\Application\msedge.exe"
    ${EndIf}
    ${If} $0 == ""
        CreateShortcut "${SHORTCUT}" "$INSTDIR\web\index.html" "" "$INSTDIR\tavrilo.ico" 0
    ${Else}
        ${WordReplace} "$INSTDIR\web\index.html" "\" "/" "+" $1
        ${WordReplace} "$1" " " "%20" "+" $1
        CreateShortcut "${SHORTCUT}" "$0" "--app=file:///$1" "$INSTDIR\tavrilo.ico" 0
    ${EndIf}

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tavrilo"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Tavrilo developers"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tavrilo.ico"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section /o "$(PATH_SECTION)" PathSection
    Call ReadUserPath
    ${If} ${Errors}
        MessageBox MB_ICONEXCLAMATION "$(PATH_TOO_LONG)" /SD IDOK
        Return
    ${EndIf}
    ; Already there, as any of its entries: nothing to add.
    ClearErrors
    ${WordFind} ";$UserPath;" ";$INSTDIR;" "E+1{" $0
    ${IfNot} ${Errors}
        Return
    ${EndIf}
    ${If} $UserPath == ""
        WriteRegExpandStr HKCU "Environment" "Path" "$INSTDIR"
    ${Else}
        WriteRegExpandStr HKCU "Environment" "Path" "$UserPath;$INSTDIR"
    ${EndIf}
    Call NotifyEnvironmentChange
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${ProgramSection} "$(PROGRAM_DESCRIPTION)"
    !insertmacro MUI_DESCRIPTION_TEXT ${PathSection} "$(PATH_DESCRIPTION)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; /PATH chooses the PATH entry without the components page, for unattended installs.
Function .onInit
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/PATH" $1
    ${IfNot} ${Errors}
        SectionSetFlags ${PathSection} ${SF_SELECTED}
    ${EndIf}
FunctionEnd

Section "Uninstall"
    ; The folder as installed, whatever path the uninstaller was started by.
    ReadRegStr $R0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $R0 == ""
        StrCpy $R0 "$INSTDIR"
    ${EndIf}
    Delete "$INSTDIR\tavrilo-calc.exe"
    Delete "$INSTDIR\tavrilo.ico"
    RMDir /r "$INSTDIR\web"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    SetShellVarContext all
    Delete "${SHORTCUT}"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"

    ; The folder's entries go from the user's PATH, the rest stays as it was; a PATH that held
    ; nothing else goes too.
    Call un.ReadUserPath
    ${If} ${Errors}
        Return
    ${EndIf}
    ${WordReplace} ";$UserPath;" ";$R0;" ";" "+" $0
    ${If} $0 != ";$UserPath;"
        StrCpy $0 $0 "" 1
        StrCpy $0 $0 -1
        ${If} $0 == ""
            DeleteRegValue HKCU "Environment" "Path"
        ${Else}
            WriteRegExpandStr HKCU "Environment" "Path" "$0"
        ${EndIf}
        Call un.NotifyEnvironmentChange
    ${EndIf}
SectionEnd
