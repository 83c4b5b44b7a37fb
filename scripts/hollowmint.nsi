; The Windows installer: the game under Program Files, in place of any version there, a Start-menu
; shortcut that starts it in its own folder, a desktop shortcut if asked, and an entry in the list of
; installed programs; its uninstaller takes all of that away. Both close a running game first.
; makensis gets VERSION, NUMBERS (four numbers, as Windows' version fields take them), FILES and
; UNFILES (the lines that install and delete the files), SIZE in KiB, OUTFILE and ICON.
; SPDX-FileCopyrightText: 2026 The Hollowmint authors
; SPDX-License-Identifier: MIT
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "WinMessages.nsh"

!define UNINSTALLKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Hollowmint"
Name "Hollowmint"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Hollowmint"
; An upgrade goes where the game already is.
InstallDirRegKey HKLM "${UNINSTALLKEY}" "InstallLocation"
RequestExecutionLevel admin

VIProductVersion "${NUMBERS}"
VIAddVersionKey "ProductName" "Hollowmint"
VIAddVersionKey "FileDescription" "Hollowmint installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "The Hollowmint authors"
VIAddVersionKey "LegalCopyright" "MIT licence"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start Hollowmint"
!define MUI_FINISHPAGE_RUN_FUNCTION startgame
!define MUI_FINISHPAGE_SHOWREADME
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Create a desktop shortcut"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION desktopshortcut
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; A running game holds its exe. It keeps nothing, so it is closed as its close button closes it, and
; given five seconds to end. If it goes on, nothing has been changed yet: Retry or Cancel, and
; silently, status 2. For the installer and, prefixed un., the uninstaller.
!macro closegame prefix
Function ${prefix}closegame
  retry:
  FindWindow $0 "FREEGLUT" "Hollowmint"
  ${If} $0 <> 0
    DetailPrint "Closing Hollowmint"
    SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=5000
  ${EndIf}
  ${For} $1 1 50
    ${IfNot} ${FileExists} "$INSTDIR\hollowmint.exe"
      Return
    ${EndIf}
    ClearErrors
    FileOpen $2 "$INSTDIR\hollowmint.exe" a
    ${IfNot} ${Errors}
      FileClose $2
      Return
    ${EndIf}
    Sleep 100
  ${Next}
  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Hollowmint is still running. Nothing has been changed. \
    Close it, then choose Retry." /SD IDCANCEL IDRETRY retry
  SetErrorLevel 2
  Quit
FunctionEnd
!macroend
!insertmacro closegame ""
!insertmacro closegame "un."

; The game starts in its own folder, where its pictures are, as OutPath names it.
Function startgame
  SetOutPath "$INSTDIR"
  Exec '"$INSTDIR\hollowmint.exe"'
FunctionEnd

Function desktopshortcut
  SetOutPath "$INSTDIR"
  CreateShortcut "$DESKTOP\Hollowmint.lnk" "$INSTDIR\hollowmint.exe"
FunctionEnd

Section
  SetShellVarContext all
  Call closegame
  ; The installed version's own uninstaller, run in place, takes away its files, whichever they are.
  ReadRegStr $0 HKLM "${UNINSTALLKEY}" "InstallLocation"
  ${If} ${FileExists} "$0\uninstall.exe"
    DetailPrint "Removing the installed version"
    ExecWait '"$0\uninstall.exe" /S _?=$0' $1
    ${If} $1 <> 0
      Abort "The installed version could not be removed."
    ${EndIf}
    Delete "$0\uninstall.exe"
    RMDir "$0"
  ${EndIf}
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The shortcut starts the game in the folder that OutPath names, where its pictures are.
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Hollowmint.lnk" "$INSTDIR\hollowmint.exe"
  WriteRegStr HKLM "${UNINSTALLKEY}" "DisplayName" "Hollowmint"
  WriteRegStr HKLM "${UNINSTALLKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALLKEY}" "DisplayIcon" "$INSTDIR\hollowmint.exe"
  WriteRegStr HKLM "${UNINSTALLKEY}" "Publisher" "The Hollowmint authors"
  WriteRegStr HKLM "${UNINSTALLKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALLKEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALLKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALLKEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALLKEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALLKEY}" "EstimatedSize" ${SIZE}
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Call un.closegame
  Delete "$SMPROGRAMS\Hollowmint.lnk"
  Delete "$DESKTOP\Hollowmint.lnk"
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALLKEY}"
SectionEnd
