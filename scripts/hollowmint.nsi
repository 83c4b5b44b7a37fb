; The Windows installer: the game under Program Files, in place of any version there, a Start-menu
; shortcut that starts it in its own folder, a desktop shortcut if asked or already there, and an
; entry in the list of installed programs; its uninstaller takes all of that away. Both close the
; installed game first, if it runs, and leave any other copy alone.
; makensis gets VERSION, NUMBERS (four numbers, as Windows' version fields take them), FILES and
; UNFILES (the lines that install and delete the files), SIZE in KiB, OUTFILE, ICON, SIDEPICTURE (the
; welcome and finish pages' 164 x 314 BMP) and COPYRIGHT, the game's copyright line.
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
BrandingText "Hollowmint ${VERSION}"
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
VIAddVersionKey "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDEPICTURE}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${SIDEPICTURE}"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start Hollowmint"
!define MUI_FINISHPAGE_RUN_FUNCTION startgame
!define MUI_FINISHPAGE_SHOWREADME
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Create a desktop shortcut"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION desktopshortcut
!define MUI_PAGE_CUSTOMFUNCTION_SHOW saywhatcloses
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW tickshortcut
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE keepshortcutifticked
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.saywhatcloses
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Var keepshortcut ; 1 where the desktop shortcut was there before an upgrade or a reinstall

; The installed game's window, in $0, or 0: a window of the game's class and title whose process runs
; this folder's hollowmint.exe. Another copy, run from elsewhere, perhaps another version, is not it.
!define PROCESS_QUERY_LIMITED_INFORMATION 0x1000
!macro installedwindow prefix
Function ${prefix}installedwindow
  StrCpy $0 0
  ${Do}
    FindWindow $0 "FREEGLUT" "Hollowmint" 0 $0
    ${If} $0 = 0
      Return
    ${EndIf}
    System::Call 'user32::GetWindowThreadProcessId(p r0, *i .r1)'
    System::Call 'kernel32::OpenProcess(i ${PROCESS_QUERY_LIMITED_INFORMATION}, i 0, i r1) p .r2'
    StrCpy $3 ""
    ${If} $2 P<> 0
      System::Call 'kernel32::QueryFullProcessImageNameW(p r2, i 0, w .r3, *i ${NSIS_MAX_STRLEN})'
      System::Call 'kernel32::CloseHandle(p r2)'
    ${EndIf}
  ${LoopUntil} $3 == "$INSTDIR\hollowmint.exe"
FunctionEnd
!macroend
!insertmacro installedwindow ""
!insertmacro installedwindow "un."

; The page where the player chooses to go on says, in its header, that the installed game will be closed.
!macro saywhatcloses prefix title
Function ${prefix}saywhatcloses
  Call ${prefix}installedwindow
  ${If} $0 <> 0
    !insertmacro MUI_HEADER_TEXT "${title}" "Hollowmint is running; it will be closed."
  ${EndIf}
FunctionEnd
!macroend
!insertmacro saywhatcloses "" "$(MUI_TEXT_DIRECTORY_TITLE)"
!insertmacro saywhatcloses "un." "$(MUI_UNTEXT_CONFIRM_TITLE)"

; The installed game holds its exe. It keeps nothing, so it is closed as its close button closes it,
; and given five seconds to end. If it goes on, nothing has been changed yet: Retry or Cancel, and
; silently, status 2. For the installer and, prefixed un., the uninstaller.
!macro closegame prefix
Function ${prefix}closegame
  retry:
  Call ${prefix}installedwindow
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
    Retry closes it again; Cancel leaves it running." /SD IDCANCEL IDRETRY retry
  SetErrorLevel 2
  Quit
FunctionEnd
!macroend
!insertmacro closegame ""
!insertmacro closegame "un."

; The installer runs as administrator, and what it starts would too. The desktop's shell, asked to
; open the game, starts it as the player who is logged in, as a double-click would.
Function startgame
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\hollowmint.exe"'
FunctionEnd

Function desktopshortcut
  SetOutPath "$INSTDIR"
  CreateShortcut "$DESKTOP\Hollowmint.lnk" "$INSTDIR\hollowmint.exe"
FunctionEnd

; The finish page offers the desktop shortcut ticked where the player had one, and takes it away if
; the box is cleared.
Function tickshortcut
  ${If} $keepshortcut = 1
    SendMessage $mui.FinishPage.ShowReadme ${BM_SETCHECK} ${BST_CHECKED} 0
  ${EndIf}
FunctionEnd

Function keepshortcutifticked
  SendMessage $mui.FinishPage.ShowReadme ${BM_GETCHECK} 0 0 $0
  ${If} $0 <> ${BST_CHECKED}
    Delete "$DESKTOP\Hollowmint.lnk"
  ${EndIf}
FunctionEnd

Section
  SetShellVarContext all
  Call closegame
  ; The installed version's own uninstaller, run in place, takes away its files, whichever they are,
  ; and its desktop shortcut, which is made again if the player had it.
  ${If} ${FileExists} "$DESKTOP\Hollowmint.lnk"
    StrCpy $keepshortcut 1
  ${EndIf}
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
  ${If} $keepshortcut = 1
    Call desktopshortcut
  ${EndIf}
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
