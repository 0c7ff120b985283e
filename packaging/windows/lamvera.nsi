; The Windows installer of Lamvera (NSIS 3). scripts/build-windows.sh runs
;   makensis -DVERSION=<x.y> -DAPPDIR=<folder of the programs> -DLICENSE=<COPYING>
;            -DOUTFILE=<lamvera-x.y-setup.exe> lamvera.nsi
; with files.nsh and unfiles.nsh beside APPDIR's parent: the installed files and
; folders, one command each, so that the uninstaller removes exactly those.
; 64-bit stub: the programs are 64-bit, and so is Program Files.
Target amd64-unicode
Unicode true
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "x64.nsh"

!define APPNAME "Lamvera"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lamvera"

Name "${APPNAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${APPNAME}"
InstallDirRegKey HKLM "Software\${APPNAME}" "InstallDir"
RequestExecutionLevel admin
ShowInstDetails show
ShowUninstDetails show

!define MUI_ABORTWARNING
!define MUI_ICON "${NSISDIR}\Contrib\Graphics\Icons\modern-install.ico"
!define MUI_UNICON "${NSISDIR}\Contrib\Graphics\Icons\modern-uninstall.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\lamvera.exe"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Croatian"
!insertmacro MUI_LANGUAGE "English"

Section "Lamvera" SecProgram
  SectionIn RO
  SetShellVarContext all
  !include "files.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateDirectory "$SMPROGRAMS\${APPNAME}"
  CreateShortcut "$SMPROGRAMS\${APPNAME}\Lamvera.lnk" "$INSTDIR\lamvera.exe"
  CreateShortcut "$SMPROGRAMS\${APPNAME}\Uklanjanje programa Lamvera.lnk" "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "Software\${APPNAME}" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTKEY}" "DisplayName" "${APPNAME} ${VERSION}"
  WriteRegStr HKLM "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTKEY}" "Publisher" "${APPNAME}"
  WriteRegStr HKLM "${UNINSTKEY}" "DisplayIcon" "$INSTDIR\lamvera.exe"
  WriteRegStr HKLM "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTKEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTKEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTKEY}" "NoRepair" 1
SectionEnd

Section "Prečac na radnoj površini" SecDesktop
  SetShellVarContext all
  CreateShortcut "$DESKTOP\Lamvera.lnk" "$INSTDIR\lamvera.exe"
SectionEnd

LangString DESC_Program ${LANG_CROATIAN} "Prozor programa, lamvera-report i potrebne biblioteke."
LangString DESC_Program ${LANG_ENGLISH} "The window, lamvera-report and the libraries they need."
LangString DESC_Desktop ${LANG_CROATIAN} "Prečac za pokretanje programa na radnoj površini."
LangString DESC_Desktop ${LANG_ENGLISH} "A shortcut on the desktop that starts the program."
!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} $(DESC_Program)
  !insertmacro MUI_DESCRIPTION_TEXT ${SecDesktop} $(DESC_Desktop)
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "Lamvera treba 64-bitni Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$DESKTOP\Lamvera.lnk"
  Delete "$SMPROGRAMS\${APPNAME}\Lamvera.lnk"
  Delete "$SMPROGRAMS\${APPNAME}\Uklanjanje programa Lamvera.lnk"
  RMDir "$SMPROGRAMS\${APPNAME}"
  !include "unfiles.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTKEY}"
  DeleteRegKey HKLM "Software\${APPNAME}"
SectionEnd
