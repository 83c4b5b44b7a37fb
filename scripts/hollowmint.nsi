; The Windows installer: the game under Program Files, a Start-menu shortcut that starts it in its
; own folder, and an entry in the list of installed programs; its uninstaller takes all of that away.
; makensis gets VERSION, NUMBERS (four numbers, as Windows' version fields take them), FILES and
; UNFILES (the lines that install and delete the files), SIZE in KiB, OUTFILE and ICON.
; SPDX-FileCopyrightText: 2026 The Hollowmint authors
; SPDX-License-Identifier: MIT
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define UNINSTALLKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Hollowmint"
Name "Hollowmint"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Hollowmint"
RequestExecutionLevel admin
Icon "${ICON}"
UninstallIcon "${ICON}"

VIProductVersion "${NUMBERS}"
VIAddVersionKey "ProductName" "Hollowmint"
VIAddVersionKey "FileDescription" "Hollowmint installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "The Hollowmint authors"
VIAddVersionKey "LegalCopyright" "MIT licence"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
  SetShellVarContext all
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
  Delete "$SMPROGRAMS\Hollowmint.lnk"
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALLKEY}"
SectionEnd
