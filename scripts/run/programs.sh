# The programs scripts/run.sh builds into build/ (scripts/build.sh run):
# the client, the development servers, the development resource sample
# (target devdata, into build/data/dev/) and the window tour's contact
# sheet, so that scripts/tour.sh --no-build runs on the same tree.
# shellcheck disable=SC2034
run_programs=(client devserver devdata contactsheet)
