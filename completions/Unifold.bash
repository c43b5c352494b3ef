# bash completion for Unifold: option names after a dash, file names where an option takes files.
# Installed as share/bash-completion/completions/Unifold, which bash-completion loads on first use.

_Unifold() {
    local current=${COMP_WORDS[COMP_CWORD]}
    local options='--in -i --out -o --no-sourcemap --just-source --just-header --stdout
        --version -v --verbose --define -D --filetypes-header --filetypes-source --exclude -X
        --minify --loc --dryrun --strip-comments --license-file -L --single-header
        --implementation-macro --line-directives --depfile --inline-includes --include-dir -I
        --jobs -j --help'
    if [[ $current == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$current")
        return
    fi
    # A word that is not an option belongs to the nearest option before it.
    local index option=
    for ((index = COMP_CWORD - 1; index > 0; index--)); do
        if [[ ${COMP_WORDS[index]} == -* ]]; then
            option=${COMP_WORDS[index]}
            break
        fi
    done
    case $option in
    --in | -i | --exclude | -X | --out | -o | --license-file | -L | --depfile | --include-dir | -I)
        mapfile -t COMPREPLY < <(compgen -f -- "$current")
        ;;
    *)
        COMPREPLY=()
        ;;
    esac
}

complete -o filenames -F _Unifold Unifold
